# SYNTAX TEST "ruby.sublime-syntax"
text = <<~EOS.strip + "tail"
#      ^^^^^^ punctuation.definition.string.begin
#            ^ punctuation.accessor - string
#             ^^^^^ - variable - string
#                   ^ keyword.operator - string
#                     ^^^^^^ string.quoted.double
  Hello #{name}
# ^^^^^ string.unquoted.heredoc
#       ^^ meta.interpolation
  EOS
# ^^^ punctuation.definition.string.end
raw = <<-'RAW'
  no #{interp} here
# ^^^^^^^^^^^^^^^^^ string.unquoted.heredoc - meta.interpolation
  RAW
x = 1
# <- source.ruby - variable - string
old = <<EOT
  EOT
# ^^^ string.unquoted.heredoc
EOT
# <- punctuation.definition.string.end
sql = <<~SQL
  SELECT id FROM users
# ^^^^^^ source.sql.embedded
  SQL
# ^^^ punctuation.definition.string.end
z = 3
# <- source.ruby - variable - source.sql
=begin
docs here
# <- comment.block.documentation
=end
y = 2 # trailing
#     ^ comment.line.number-sign punctuation.definition.comment
#       ^^^^^^^^ comment.line.number-sign
__END__
data = here
# <- - variable
