// Statements of the kinds a minifier leaves behind (one-letter names, nested function
// expressions, ternaries, strings with escapes, regular expressions, object literals), numbered so
// that no two are alike, packed into lines that get shorter towards the end of the file.
#include "bench/gui/minified_js.hpp"

#include <array>
#include <string_view>

namespace bench_gui {

namespace {

constexpr std::array<std::string_view, 8> STATEMENTS = {
    "var e#=function(t,n){return new e#.fn.init(t,n)},r#=/^(?:\\s*(<[\\w\\W]+>)[^>]*|#([\\w-]*))$/;",
    "e#.fn=e#.prototype={jquery:\"3.#.1\",constructor:e#,length:0,toArray:function(){return s.call(this)}};",
    "function n#(t){var n=!!t&&\"length\"in t&&t.length,r=w(t);return!m(t)&&!x(t)&&(\"array\"===r||0===n)}",
    "e#.extend({expando:\"jQuery\"+(\"3.#\"+Math.random()).replace(/\\D/g,\"\"),isReady:!0,noop:function(){}});",
    "for(var i#=0,o=t.length;i#<o;i#++)if(!1===n.call(t[i#],i#,t[i#]))break;",
    "u#=a?function(e,t){return e===t?(l=!0,0):(r=!e.compareDocumentPosition-!t.compareDocumentPosition)||-1}:null;",
    "t#.each(\"Boolean Number String Function Array Date RegExp Object Error Symbol\".split(\" \"),function(e,t){n[\"[object \"+t+\"]\"]=t.toLowerCase()});",
    "if(\"string\"==typeof e#){if(!(r=\"<\"===e[0]&&\">\"===e[e.length-1]&&3<=e.length?[null,e,null]:q.exec(e))||!r[1]&&t)return!t||t.jquery?(t||n).find(e):this.constructor(t).find(e)}",
};

void append_statement(std::string& out, std::size_t n) {
  const std::string number = std::to_string(n);
  for (const char c : STATEMENTS[n % STATEMENTS.size()]) {
    if (c == '#') {
      out += number;
    } else {
      out += c;
    }
  }
}

}  // namespace

std::string minified_library(std::size_t bytes) {
  std::string out = "/*! generated library | MIT */\n";
  std::size_t line_limit = MINIFIED_LONGEST_LINE;
  std::size_t line_start = out.size();
  for (std::size_t n = 0; out.size() < bytes; ++n) {
    append_statement(out, n);
    if (out.size() - line_start + 200 > line_limit) {
      out += '\n';
      line_start = out.size();
      line_limit = std::max<std::size_t>(2048, line_limit * 3 / 4);
    }
  }
  out += '\n';
  return out;
}

}  // namespace bench_gui
