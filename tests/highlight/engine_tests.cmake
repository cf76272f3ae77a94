# Engine, grammar and Highlighter tests.
