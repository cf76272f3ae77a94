// SYNTAX TEST "php_source.sublime-syntax"
$name = "Hi {$user->name} $count\n"; # hash comment
// <- variable.other.php
//^^^ variable.other.php
// <- punctuation.definition.variable.php
//      ^^^ string.quoted.double.php
//          ^ punctuation.section.interpolation.begin.php
//           ^^^^^ meta.interpolation.php variable.other.php - string
//                        ^^^^^^ string.quoted.double.php variable.other.php
//                              ^^ constant.character.escape.php
//                                   ^^^^^^^^^^^^^^ comment.line.php
function greet(string $who): string { return 'it\'s $who'; } /* block */
// <- storage.type.function.php
//^^^^^^ storage.type.function.php
//       ^^^^^ entity.name.function.php
//                                    ^^^^^^ keyword.control.php
//                                           ^^^^^^^^^^^^ string.quoted.single.php - variable
//                                              ^^ constant.character.escape.php
//                                                           ^^^^^^^^^^^ comment.block.php
$text = <<<EOT
//      ^^^ punctuation.definition.string.begin.php
//         ^^^ keyword.operator.heredoc.php
  Dear $name, EOT is not the end
//^^^^ string.unquoted.heredoc.php
//     ^^^^^ variable.other.php
  EOT;
//^^^ keyword.operator.heredoc.php
//   ^ - string
$n = 0x1F + 1_000 + TRUE;
//   ^^^^ constant.numeric.php
//          ^^^^^ constant.numeric.php
//                  ^^^^ constant.language.php
