# SYNTAX TEST "perl.sublime-syntax"
my $name = "Hi $user\n"; # greet
# <- storage.type.perl
#^ storage.type.perl
#  ^^^^^ variable.other.readwrite.perl
#          ^^^^^^^^^^^^ string.quoted.double.perl
#              ^^^^^ variable.other.readwrite.perl
#                   ^^ constant.character.escape.perl
#                        ^^^^^^^ comment.line.number-sign.perl
my @list = ('no $interp', 0x1F, 1_000); print $#list;
#  ^^^^^ variable.other.readwrite.perl
#           ^^^^^^^^^^^^ string.quoted.single.perl - variable
#                         ^^^^ constant.numeric.perl
#                               ^^^^^ constant.numeric.perl
#                                             ^^^^^^ variable.other.readwrite.perl
sub greet { return 1 unless $x eq 'y' }
# <- storage.type.sub.perl
#^^ storage.type.sub.perl
#   ^^^^^ entity.name.function.perl
#           ^^^^^^ keyword.control.perl
#                    ^^^^^^ keyword.control.perl
#                              ^^ keyword.operator.word.perl
=head1 NAME
# <- comment.block.documentation.perl
#^^^^^ comment.block.documentation.perl
my $not_code = 1;
# <- comment.block.documentation.perl
#^^^^^^^^^^^^^^^^ comment.block.documentation.perl
=cut
# <- comment.block.documentation.perl
#^^^ comment.block.documentation.perl
print 1;
# <- - comment
#^^^^^^^ - comment
$s =~ s/"//g; my @w = qw(a "b
#     ^^^^^^ string.regexp.substitution.perl
#                       ^^^^^ string.quoted.other.perl
  c); if ($t =~ /x"y/i) { print 1 }
# ^^ string.quoted.other.perl
#               ^^^^^^ string.regexp.perl
#                         ^^^^^ - string
