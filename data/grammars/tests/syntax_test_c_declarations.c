// SYNTAX TEST "c.sublime-syntax"
struct point { int x, y; };
// <- storage.type
//     ^^^^^ entity.name.struct
//           ^ meta.block punctuation.section.block.begin
//                       ^ punctuation.section.block.end
struct point *origin;
//     ^^^^^ - entity.name
typedef enum { RED, GREEN } color_t;
// <- storage.type.typedef
//      ^^^^ storage.type
//             ^^^ constant.other.macro
enum mode { MODE_A };
//   ^^^^ entity.name.enum
union value { int i; };
//    ^^^^^ entity.name.union
static inline unsigned long hash(const char *key, size_t len)
// <- storage.modifier
//     ^^^^^^ storage.modifier
//            ^^^^^^^^ storage.type
//                          ^^^^ entity.name.function
//                              ^ meta.function.parameters punctuation.section.group.begin
//                               ^^^^^ storage.modifier
//                                           ^^^ variable.parameter
//                                                ^^^^^^ support.type
//                                                       ^^^ variable.parameter
//                                                          ^ punctuation.section.group.end
{
// <- meta.block punctuation.section.block.begin
    unsigned long h = 5381;
//  ^^^^^^^^ meta.block storage.type
    for (size_t i = 0; i < len; i++) {
//  ^^^ keyword.control
//                ^ keyword.operator.assignment
//                       ^ keyword.operator.comparison
//                               ^^ keyword.operator.arithmetic
        h = ((h << 5) + h) ^ (unsigned char)key[i];
//              ^^ keyword.operator.bitwise
//                         ^ keyword.operator.bitwise
    }
    if (!key) goto fail;
//  ^^ keyword.control
//      ^ keyword.operator.logical
//            ^^^^ keyword.control
    return h + sizeof(int) + strlen(key);
//  ^^^^^^ keyword.control
//             ^^^^^^ keyword.operator.word
//                           ^^^^^^ variable.function
fail:
// <- entity.name.label
    p->next = &node;
//   ^^ punctuation.accessor
    switch (h) { case 1: break; default: return 0; }
//  ^^^^^^ keyword.control
//               ^^^^ keyword.control
//                       ^^^^^ keyword.control
//                              ^^^^^^^ keyword.control
}
// <- meta.block punctuation.section.block.end
int after;
// <- storage.type - meta.block
void declared(void);
//   ^^^^^^^^ entity.name.function
[[nodiscard]] int attr(void) __attribute__((pure));
// <- meta.attribute punctuation.definition.attribute.begin
//^^^^^^^^^ meta.attribute variable.annotation
//                           ^^^^^^^^^^^^^ storage.modifier
_Static_assert(sizeof(long) == 8, "lp64");
// <- keyword.operator.word
#ifdef __cplusplus
extern "C"
{
#endif
// <- keyword.control.preprocessor
int in_linkage(void);
//  ^^^^^^^^^^ entity.name.function - meta.block
#ifdef __cplusplus
}
#endif
extern "C" int one_declaration(void);
// <- storage.modifier
//     ^^^ string.quoted.double
//             ^^^^^^^^^^^^^^^ entity.name.function
static int table_size = compute(3), other = 2;
//                      ^^^^^^^ variable.function - entity.name.function
//                                           ^ punctuation.terminator
int after_initializer(void);
//  ^^^^^^^^^^^^^^^^^ entity.name.function
