// SYNTAX TEST "cpp.sublime-syntax"
#include <vector>
// <- meta.preprocessor.include
//       ^^^^^^^^ string.quoted.other.lt-gt.include
namespace app::detail {
// <- storage.type.namespace
//        ^^^^^^^^^^^ entity.name.namespace
//                    ^ meta.namespace punctuation.section.block.begin
class Widget final : public Base, private virtual Mixin<int> {
// <- storage.type
//    ^^^^^^ entity.name.class
//           ^^^^^ storage.modifier
//                 ^ punctuation.separator.inheritance
//                   ^^^^^^ storage.modifier
//                          ^^^^ entity.other.inherited-class
//                                ^^^^^^^ storage.modifier
//                                                ^^^^^ entity.other.inherited-class
//                                                     ^^^^^ meta.template
public:
// <- storage.modifier.access
    explicit Widget(int width, const std::string& name = "w") noexcept;
//  ^^^^^^^^ storage.modifier
//           ^^^^^^ entity.name.function
//                 ^ meta.function.parameters punctuation.section.group.begin
//                      ^^^^^ variable.parameter
//                             ^^^^^ storage.modifier
//                                        ^^^^^^ support.type
//                                                ^^^^ variable.parameter
//                                                            ^^^^^^^^ storage.modifier
    ~Widget() override;
//  ^^^^^^^ entity.name.function
//            ^^^^^^^^ storage.modifier
    virtual int area() const = 0;
//  ^^^^^^^ storage.modifier
//              ^^^^ entity.name.function
    bool operator==(const Widget& other) const = default;
//       ^^^^^^^^ keyword.other.operator
//               ^^ entity.name.function
    [[nodiscard]] auto size() const -> std::size_t { return items_.size(); }
//  ^^ meta.attribute punctuation.definition.attribute.begin
//    ^^^^^^^^^ variable.annotation
//                ^^^^ storage.type
//                     ^^^^ entity.name.function
//                                  ^^ keyword.operator.arrow
//                                        ^^ punctuation.accessor.double-colon
//                                                 ^ meta.block punctuation.section.block.begin
//                                                   ^^^^^^ keyword.control
//                                                                 ^^^^ variable.function
private:
    std::vector<std::pair<int, int>> items_;
//       ^^^^^^ support.type
//             ^ meta.template punctuation.definition.generic.begin
//                   ^^^^ meta.template meta.template support.type
//                                ^^ meta.template punctuation.definition.generic.end
//                                   ^^^^^^ - meta.template
    static constexpr int kMax = 10;
//  ^^^^^^ storage.modifier
//         ^^^^^^^^^ storage.modifier
};
// <- meta.block punctuation.section.block.end
struct Point;
//     ^^^^^ entity.name.class
enum class Color : unsigned char { Red, Green };
// <- storage.type
//   ^^^^^ storage.type
//         ^^^^^ entity.name.enum
}  // namespace app::detail
// <- meta.namespace punctuation.section.block.end
int main(int argc, char** argv) {
//  ^^^^ entity.name.function
//           ^^^^ variable.parameter
    auto w = std::make_unique<Widget>(3, "x");
//                           ^ meta.template punctuation.definition.generic.begin
    if (argc < 2 && argv > nullptr) throw std::runtime_error("usage");
//  ^^ keyword.control
//           ^ keyword.operator.comparison - meta.template
//                       ^ keyword.operator.comparison
//                         ^^^^^^^ constant.language
//                                  ^^^^^ keyword.control
    for (auto& [key, value] : table) { delete this; }
//                                     ^^^^^^ keyword.operator.word
//                                            ^^^^ variable.language.this
    try { run(); } catch (const std::exception& e) { return 1; }
//  ^^^ keyword.control
//        ^^^ variable.function
//                 ^^^^^ keyword.control
    return static_cast<int>(x) + reinterpret_cast<long>(p);
//         ^^^^^^^^^^^ keyword.operator.word
//                    ^ meta.template punctuation.definition.generic.begin
}
template <typename T, typename... Rest>
// <- storage.type.template
//       ^ meta.template punctuation.definition.generic.begin
//        ^^^^^^^^ storage.type
//                 ^ entity.name.type
//                    ^^^^^^^^ storage.type
//                            ^^^ keyword.operator.variadic
//                                ^^^^ entity.name.type
//                                    ^ punctuation.definition.generic.end
concept Sortable = requires(T a) { a < a; };
// <- storage.type.concept
//      ^^^^^^^^ entity.name.type
//                 ^^^^^^^^ keyword.operator.word
using Callback = std::function<void(int)>;
// <- keyword.other.using
//    ^^^^^^^^ entity.name.type
extern "C" {
// <- storage.modifier
//     ^^^ string.quoted.double
void c_api(void);
//   ^^^^^ entity.name.function
}
namespace std _GLIBCXX_VISIBILITY(default)
{
template<typename T> void swap(T& a, T& b);
//                        ^^^^ meta.namespace entity.name.function
}
int Widget::count = init(0);
//                  ^^^^ variable.function - entity.name.function
auto handler = [](int x) { return x; };
//                         ^^^^^^ meta.block keyword.control
void after_lambda();
//   ^^^^^^^^^^^^ entity.name.function
Widget::Widget(int width, const std::string& name)
    : Base(width), width_(width), name_{name}
//    ^^^^ variable.other.member - entity.name.function
//                 ^^^^^^ variable.other.member
//                                ^^^^^ variable.other.member
{
// <- meta.block punctuation.section.block.begin
    resize(width);
//  ^^^^^^ variable.function
}
Widget::~Widget() = default;
//      ^^^^^^^ entity.name.function
//                  ^^^^^^^ keyword
REGISTER_TYPE(Widget)
void next_function(int);
//   ^^^^^^^^^^^^^ entity.name.function
namespace pick {
#if 1
int chosen();
//  ^^^^^^ entity.name.function - comment
#ifndef LEGACY
#else
int legacy_live();
//  ^^^^^^^^^^^ entity.name.function - comment
#endif
#else
int discarded();
// <- comment.block.preprocessor
#endif
}
// <- punctuation.section.block.end - comment
void run() {
#if 0
  old_call();
//^^^^^^^^ comment.block.preprocessor
#else
  new_call();
//^^^^^^^^ variable.function - comment
#endif
#if 1
  std::vector<int> kept;
//^^^^^ - comment
#else
  std::list<int> dropped;
//^^^^^^^^^ comment.block.preprocessor
#endif
}
