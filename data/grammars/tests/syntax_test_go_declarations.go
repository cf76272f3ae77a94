// SYNTAX TEST "go.sublime-syntax"
//go:build linux && amd64
// <- comment.line.double-slash
//^^^^^^^^ meta.preprocessor keyword.other.directive
package main
// <- keyword.other.package
//      ^^^^ entity.name.namespace
import "fmt"
// <- keyword.other.import
//     ^^^^^ string.quoted.double
import (
    "os"
//  ^^^^ meta.group.import string.quoted.double
    str "strings"
//  ^^^ meta.group.import entity.name.namespace
    _ "embed"
//  ^ entity.name.namespace
)
type Stack[T any] struct {
// <- storage.type
//   ^^^^^ entity.name.type
//        ^ meta.generic punctuation.definition.generic.begin
//         ^ variable.parameter.type
//           ^^^ storage.type.builtin
//                ^^^^^^ storage.type
    items []T `json:"items"`
//            ^^^^^^^^^^^^^^ string.quoted.other.raw
}
type (
    Reader interface{ Read(p []byte) (n int, err error) }
//  ^^^^^^ entity.name.type
//         ^^^^^^^^^ storage.type
    ID = int64
//  ^^ entity.name.type
)
func (s *Stack[T]) Push(v T, rest ...T) (n int, err error) {
// <- meta.function storage.type.function
//    ^ variable.parameter.receiver
//      ^ keyword.operator.pointer
//       ^^^^^ entity.name.type
//                 ^^^^ entity.name.function
//                      ^ meta.function.parameters variable.parameter
//                        ^ - variable.parameter
//                           ^^^^ variable.parameter
//                                ^^^ keyword.operator.variadic
//                                       ^ variable.parameter
//                                         ^^^ storage.type.builtin
//                                              ^^^ variable.parameter
//                                                         ^ meta.block punctuation.section.block.begin
    s.items = append(s.items, v)
//            ^^^^^^ support.function.builtin
    defer fmt.Println("done")
//  ^^^^^ keyword.control
//            ^^^^^^^ variable.function
    for i, x := range rest { go worker(i, x) }
//  ^^^ keyword.control
//           ^^ keyword.operator.assignment
//              ^^^^^ keyword.control
//                           ^^ keyword.control
    ch := make(chan<- int, 3)
//        ^^^^ support.function.builtin
//             ^^^^ storage.type
//                 ^^ keyword.operator.channel
    select { case v := <-ch: _ = v; default: }
//  ^^^^^^ keyword.control
//           ^^^^ keyword.control
//                     ^^ keyword.operator.channel
    return len(s.items), nil
//  ^^^^^^ keyword.control
//                       ^^^ constant.language
}
func Map[K comparable, V any](m map[K]V, f func(K) V) []K {
//   ^^^ entity.name.function
//       ^ variable.parameter.type
//         ^^^^^^^^^^ storage.type.builtin
//                     ^ variable.parameter.type
//                            ^ variable.parameter
//                              ^^^ storage.type
//                                       ^ variable.parameter
//                                         ^^^^ storage.type
    var result []K
//  ^^^ storage.type
//      ^^^^^^ variable.other
    handler := func(w Writer, r *Request) { w.Write(nil) }
//             ^^^^ storage.type.function
//                  ^ variable.parameter
//                            ^ variable.parameter
    return result
}
const (
    A = iota
//  ^ variable.other
//      ^^^^ constant.language
)
loop:
// <- entity.name.label
var p = Point{
    X: 1,
//  ^ - entity.name.label
    Y: 2,
}
outer:
// <- entity.name.label
retry: for {
// <- entity.name.label
//     ^^^ keyword.control
}
type Config struct {
    Name, Alias string
//  ^^^^ variable.other.member
//        ^^^^^ variable.other.member
//              ^^^^^^ storage.type.builtin
    Out   *bytes.Buffer `json:"-"`
//        ^ keyword.operator.pointer
//         ^^^^^ - storage.type
//              ^ punctuation.accessor
//               ^^^^^^ storage.type
//                      ^^^^^^^^^^ string.quoted.other.raw
    Items []Item
//          ^^^^ storage.type
    Index map[string]Item
//        ^^^ storage.type
//            ^^^^^^ storage.type.builtin
//                   ^^^^ storage.type
    Done  chan<- Result
//               ^^^^^^ storage.type
    sync.Mutex
//       ^^^^^ storage.type
}
// <- punctuation.section.block.end
type Handler func(w io.Writer) error
//           ^^^^ storage.type.function
//                  ^^ - storage.type
//                     ^^^^^^ storage.type
//                             ^^^^^ storage.type.builtin
type Alias = pkg.Name
//         ^ keyword.operator.assignment
//               ^^^^ storage.type
type List[T any] []T
//                 ^ storage.type
type Getter interface {
    Get(key string) (Value, bool)
//  ^^^ entity.name.function
//                   ^^^^^ storage.type
    fmt.Stringer
//      ^^^^^^^^ storage.type
}
var buf bytes.Buffer
//      ^^^^^ - storage.type
//            ^^^^^^ storage.type
var cfg, old *Config = nil, nil
//       ^^^ variable.other
//            ^^^^^^ storage.type
//                     ^^^ constant.language
func Load(path string, opts ...Option) (*Config, error) {
//                             ^^^^^^ storage.type
//                                       ^^^^^^ storage.type
//                                               ^^^^^ storage.type.builtin
    c := &Config{Name: path}
//        ^^^^^^ storage.type
//                     ^^^^ - storage.type
    b := bytes.Buffer{}
//       ^^^^^ - storage.type
//             ^^^^^^ storage.type
    items := []Item{}
//             ^^^^ storage.type
    stack := Stack[Item]{}
//           ^^^^^ storage.type
//                 ^^^^ storage.type
    m := make(map[string]Item, 8)
//                       ^^^^ storage.type
    p := new(Pool)
//           ^^^^ storage.type
    w, ok := v.(io.Writer)
//                 ^^^^^^ storage.type
    f := func(Item) bool { return compute(c) }
//            ^^^^ storage.type
//                                ^^^^^^^ variable.function - storage.type
    if len(items) < limit {
//                  ^^^^^ - storage.type
    }
    return c, nil
}
func Keys[K comparable, V any](m map[K]V) []K {
//                                   ^ storage.type
//                                     ^ storage.type
//                                          ^ storage.type
    return nil
}
