// SYNTAX TEST "php.sublime-syntax"
<?php
// <- punctuation.section.embedded.begin
namespace App\Models;
// <- keyword.other.namespace
//        ^^^^^^^^^^ entity.name.namespace
use Foo\Bar as Baz;
// <- keyword.other.use
//  ^^^^^^^ support.class
//          ^^ keyword.other
#[Attribute(Attribute::TARGET_CLASS)]
// <- punctuation.definition.attribute.begin
//^^^^^^^^^ support.class.attribute
//                                  ^ punctuation.definition.attribute.end
final class User extends Model implements JsonSerializable, Countable
// <- storage.modifier
//    ^^^^^ storage.type.class
//          ^^^^ entity.name.class
//               ^^^^^^^ storage.modifier.extends
//                       ^^^^^ entity.other.inherited-class
//                             ^^^^^^^^^^ storage.modifier.implements
//                                                          ^^^^^^^^^ entity.other.inherited-class
{
    public const int MAX = 0x1F;
//         ^^^^^ storage.modifier
//                   ^^^ entity.name.constant
//                         ^^^^ constant.numeric.integer.hexadecimal
    public function __construct(private readonly ?string $name = null, int ...$rest): void
//         ^^^^^^^^ storage.type.function
//                  ^^^^^^^^^^^ entity.name.function
//                                      ^^^^^^^^ storage.modifier
//                                               ^ keyword.operator.type
//                                                ^^^^^^ storage.type
//                                                       ^^^^^ variable.parameter
//                                                               ^^^^ constant.language.null
//                                                                            ^^^^^ variable.parameter
//                                                                         ^^^ keyword.operator.variadic
//                                                                                    ^^^^ storage.type
    {
        $this->items[] = $obj?->name ?? self::load($id, 1_000, 1.5e3);
//      ^^^^^ variable.language.this
//           ^^ punctuation.accessor
//             ^^^^^ variable.other.member
//                           ^^^ punctuation.accessor
//                                   ^^ keyword.operator
//                                      ^^^^ variable.language
//                                          ^^ punctuation.accessor.double-colon
//                                            ^^^^ variable.function
//                                                      ^^^^^ constant.numeric
//                                                             ^^^^^ constant.numeric.float
        return strlen("Hi {$user->name} and $x[0] \n") . 'it\'s';
//      ^^^^^^ keyword.control
//             ^^^^^^ support.function
//                    ^^^ string.quoted.double
//                        ^^ meta.interpolation
//                        ^ punctuation.section.interpolation.begin
//                                ^^^^ variable.other.member
//                                          ^^ variable.other
//                                                ^^ constant.character.escape
//                                                     ^ keyword.operator
//                                                          ^^ constant.character.escape
    }
    /** @param int $a */
//      ^^^^^^ keyword.other.phpdoc
//  ^^^^ comment.block.documentation
}
$fn = fn($x) => $x * 2; # note
//    ^^ storage.type.function
//           ^^ keyword.operator
//                      ^ comment.line.number-sign
foreach ($list as $k => $v) { if ($v === false) continue; }
// <- keyword.control.loop
//             ^^ keyword.control
//                            ^^ keyword.control.conditional
//                                   ^^^ keyword.operator.comparison
//                                              ^^^^^^^^ keyword.control
enum Suit: string { case Hearts = 'H'; }
// <- storage.type.enum
//   ^^^^ entity.name
//                  ^^^^ keyword.control
$text = <<<EOT
    Dear $name, {$a['k']}
//  ^^^^ string.unquoted.heredoc
//       ^^^^^ variable.other
//              ^^ meta.interpolation
    EOT;
//  ^^^ keyword.operator.heredoc
$raw = <<<'EOT'
  no $interp
//   ^^^^^^^ string.unquoted.nowdoc - variable
EOT;
/* block
   comment */
// ^^^^^^^ comment.block
?>
// <- punctuation.section.embedded.end
<p>html</p>
// <- text.html.basic - source.php
<?= $title ?>
// <- punctuation.section.embedded.begin
//  ^^^^^^ source.php variable.other
<?php echo '<?xml version="1.0"?>'; $after = 1;
//         ^^^^^^^^^^^^^^^^^^^^ string.quoted.single
