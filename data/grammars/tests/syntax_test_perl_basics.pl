# SYNTAX TEST "perl.sublime-syntax"
package My::Module;
# <- keyword.other.package
#       ^^^^^^^^^^ entity.name.namespace
use strict;
# <- keyword.other.use
#   ^^^^^^ support.class
use parent -norequire, 'Base';
#          ^^^^^^^^^^ constant.language
sub new {
# <- storage.type.function
#   ^^^ entity.name.function
    my ($class, %args) = @_;
#   ^^ storage.modifier
#       ^^^^^^ variable.other.readwrite
#               ^^^^^ variable.other.readwrite.hash
#                        ^^ variable.language
    my $self = { name => $args{name} // 'x', count => 0x1F + 1_000 + 1.5e3 };
#                ^^^^ string.unquoted
#                     ^^ punctuation.separator.key-value
#                                    ^^ keyword.operator.logical
#                                                     ^^^^ constant.numeric.integer.hexadecimal
#                                                            ^^^^^ constant.numeric.integer
#                                                                    ^^^^^ constant.numeric.float
    return bless $self, $class;
#   ^^^^^^ keyword.control
#          ^^^^^ support.function
}
print "Hello $name, @list and ${\ $x} $h{key} $a->[0]\n" if $x eq 'y';
# <- support.function
#     ^^^^^^ string.quoted.double
#            ^^^^^ variable.other.readwrite
#                   ^^^^^ variable.other.readwrite
#                             ^^ meta.interpolation punctuation.section.interpolation.begin
#                                        ^^^ meta.interpolation string.unquoted
#                                               ^^ punctuation.accessor
#                                                    ^^ constant.character.escape
#                                                        ^^ keyword.control.conditional
#                                                              ^^ keyword.operator.comparison
my @w = qw(alpha beta) , q{raw $x} , qq|in $y| , q#hash#;
#       ^^ keyword.operator.quote
#         ^^^^^^^^^^^^ string.quoted.other
#                         ^^^^^^^^ string.quoted.other
#                              ^^ string.quoted.other - variable
#                                          ^^ variable.other.readwrite
#                                                 ^^^^^^ string.quoted.other - comment
if ($s =~ m{^a\d{2}}x and $t !~ /b+$/i) { $n = $a / $b; }
#      ^^ keyword.operator.binding
#         ^ keyword.operator.regexp
#          ^^^^^^^^^ string.regexp
#                   ^ keyword.other.flags
#                               ^^^^^ string.regexp
#                                    ^ keyword.other.flags
#                                                 ^ keyword.operator.arithmetic - string
$s =~ s/foo/bar$1/g;
#     ^^^^^^ string.regexp
#           ^^^ string.quoted.other.replacement
#              ^^ variable
#                 ^ keyword.other.flags
$s =~ s{a}{b}e; $t =~ tr/a-z/A-Z/;
#      ^^^ string.regexp
#         ^^^ string.quoted.other.replacement
#            ^ keyword.other.flags
#                     ^^ keyword.operator.transliteration
#                           ^^^^^ string.quoted.other
my %h = (s => 1, y => 2); my $y = $x % 3;
#        ^ string.unquoted
#                ^ string.unquoted
#                                    ^ keyword.operator.arithmetic
my @parts = split /,/, $line;
#                 ^^^ string.regexp
# a comment
# ^^^^^^^^^ comment.line.number-sign
if ($line =~ /^(\w+)=$value|x/) { }
#              ^^^^^ meta.group.capturing
#                    ^^^^^^ variable.other.readwrite
#                          ^ keyword.operator.alternation
