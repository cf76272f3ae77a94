<!-- SYNTAX TEST "php.sublime-syntax" -->
<p><?php echo "hi"; // to the end ?> text</p>
<!--^^^^ punctuation.section.embedded.begin.php -->
<!--    ^^^^^ meta.embedded.block.php -->
<!--     ^^^^ source.php keyword.other.php -->
<!--          ^^^^ string.quoted.double.php -->
<!--                ^^^^^^^^^^^^^ comment.line.php -->
<!--                              ^^ punctuation.section.embedded.end.php - source.php -->
<!--                                ^^^^^ - source.php -->
<a href="<?= $url ?>">link</a>
<!--     ^^^ punctuation.section.embedded.begin.php -->
<!--         ^^^^ variable.other.php -->
<a href="<?= $url ?>">x</a> <script>var a = <?php echo 1 ?>;</script>
<!--         ^^^^ source.php variable.other.php -->
<!--                ^^^ - source.php -->
<!--                                              ^^^^ source.php keyword.other.php -->
<!--                                                       ^^^ - source.php -->
