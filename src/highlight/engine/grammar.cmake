# Grammar loading and parsing.
