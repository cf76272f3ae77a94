# SYNTAX TEST "perl.sublime-syntax"
print <<"EOT", "after";
#     ^^^^^^^ punctuation.definition.string.begin
#              ^^^^^^^ string.quoted.double - string.unquoted
#            ^ punctuation - string
Dear $name,
# <- string.unquoted.heredoc
#    ^^^^^ variable.other.readwrite
EOT
# <- punctuation.definition.string.end
my $raw = <<'END';
  no $interp
#    ^^^^^^^ string.unquoted.heredoc - variable
END
my $ind = <<~EOS;
    indented $x
#            ^^ variable.other.readwrite
    EOS
#   ^^^ punctuation.definition.string.end
my $z = 1;
#  ^^ variable.other - string

=pod

Documentation here.
# <- comment.block.documentation

=cut

sub after { 1 }
# <- storage.type.function - comment
__END__
sub not_code
# <- - storage
