# SYNTAX TEST "perl.sublime-syntax"
my $v = $h{s} + $h{y} + $h{q}; my $z = 1;
#                                 ^^ variable.other - string
for my $k (sort { $a <=> $b } keys %$ref) { print STDERR "k\n" }
#                                  ^^^^^ variable.other
#                           ^ punctuation.section.block - string
return wantarray ? @list : $list[0];
#                  ^^^^^ variable.other
#                          ^^^^^ variable.other - string
if (-s $file && $#array > 0) { $x->{y} = 1 }
#      ^^^^^ variable.other - string
#               ^^^^^^^ variable.other
#                                        ^ constant.numeric - string
$p =~ s/\//x/g; $q =~ m#foo#i; $r =~ y/a-c/A-C/;
#               ^^ variable.other - string
#                      ^^^^^ string.regexp
#                              ^^ variable.other - string
my @m = grep { /x/ } split(/,/, $s);
#              ^^^ string.regexp
#                          ^^^ string.regexp
#                               ^^ variable.other - string
my %opt = (-verbose => 1, s => 2); $n = @{$ref};
#                                  ^^ variable.other - string
