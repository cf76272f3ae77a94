/*
 * Checks Lines, a chunked list of text lines, against a plain vector of strings used as the model.
 * Each test edits both the same way, and expect_same then compares them line by line, through
 * iteration and through ==, and checks that the chunks tile the document within their limits.
 * Further tests cover chunk building, chunks closed early by long lines, merging after heavy
 * erasing, and chunks shared between copies. The last tests check random edits and long lines held
 * as pieces, where an edit inside a line must reuse most pieces of an earlier copy.
 */
#include "text/lines.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <random>
#include <string>
#include <vector>

#include "text/utf8.hpp"

namespace {

using text::CHUNK_BYTES;
using text::CHUNK_LINES;
using text::Lines;
using Model = std::vector<std::string>;

// K is the chunk's line target: Lines::of fills chunks of K lines, so n lines build (n + K - 1) /
// K chunks.
constexpr std::size_t K = CHUNK_LINES;

Model numbered(std::size_t n, const std::string& prefix = "line ") {
  Model m;
  for (std::size_t i = 0; i < n; ++i) m.push_back(prefix + std::to_string(i));
  return m;
}

// The lines equal the model read both ways, and the chunks tile the document within their limits.
void expect_same(const Lines& lines, const Model& model) {
  ASSERT_EQ(lines.size(), model.size());
  EXPECT_EQ(lines.empty(), model.empty());
  for (std::size_t i = 0; i < model.size(); ++i) ASSERT_EQ(lines[i], model[i]) << "line " << i;
  EXPECT_TRUE(lines == model);
  std::size_t next = 0;
  // Each chunk must start where the previous one ended, and chunk_of must map each of its lines
  // back to it. A chunk may hold up to 2 * K lines. Only a chunk of a single line may exceed the
  // byte limit, which is how a line longer than that limit can still be placed.
  for (std::size_t c = 0; c < lines.chunk_count(); ++c) {
    const text::Chunk& chunk = *lines.chunk(c);
    ASSERT_EQ(lines.chunk_start(c), next) << "chunk " << c;
    EXPECT_LE(chunk.size(), 2 * K) << "chunk " << c;
    if (chunk.size() > 1) {
      EXPECT_LE(chunk.bytes.size(), 4 * CHUNK_BYTES) << "chunk " << c;
    }
    for (std::size_t j = 0; j < chunk.size(); ++j) {
      ASSERT_EQ(lines.chunk_of(next + j), c);
      ASSERT_EQ(chunk.line(j), model[next + j]);
    }
    next += chunk.size();
  }
  EXPECT_EQ(next, model.size());
  std::size_t i = 0;
  // Iteration yields LineView values that compare equal to std::string, and it must visit exactly
  // model.size() lines.
  for (const text::LineView line : lines) ASSERT_EQ(line, model[i++]);
  EXPECT_EQ(i, model.size());
}

TEST(Lines, BuiltInOrder) {
  // These sizes sit around the chunk target: 0 builds no chunk, K - 1 and K build one, K + 1
  // builds two, and 3 * K + 7 builds four.
  const std::size_t sizes[] = {0, 1, K - 1, K, K + 1, 3 * K + 7, 100000};
  for (const std::size_t n : sizes) {
    SCOPED_TRACE(n);
    const Model m = numbered(n);
    const Lines lines = Lines::of(m);
    expect_same(lines, m);
    EXPECT_EQ(lines.chunk_count(), (n + K - 1) / K);
  }
  expect_same(Lines{}, {});
  // Empty lines and line-end characters inside a line are kept as content, not treated as
  // separators.
  expect_same(Lines{"a", "", "b\n\r"}, {"a", "", "b\n\r"});
}

TEST(Lines, LongLinesCloseAChunkEarly) {
  Model m = numbered(10);
  // A line of 3 * CHUNK_BYTES at index 3 is over the byte limit on its own. The last two lines add
  // up to about CHUNK_BYTES, and the check below expects them to fall in different chunks.
  m.insert(m.begin() + 3, std::string(3 * CHUNK_BYTES, 'x'));
  m.push_back(std::string(CHUNK_BYTES / 2, 'y'));
  m.push_back(std::string(CHUNK_BYTES / 2 + 1, 'z'));
  const Lines lines = Lines::of(m);
  expect_same(lines, m);
  EXPECT_EQ(lines.chunk(lines.chunk_of(3))->size(), 1u);  // the long line stands alone
  EXPECT_NE(lines.chunk_of(m.size() - 1), lines.chunk_of(m.size() - 2));
}

// Each edit is made on a document of `size` lines, to the Lines and to the model alike.
TEST(Lines, EditsAcrossChunkBoundaries) {
  struct Row {
    const char* what;
    std::size_t size;
    std::function<void(Lines&, Model&)> edit;
  };
  // Each helper returns one edit that is applied alike to the Lines and to the model, so the two
  // stay comparable.
  const auto set = [](std::size_t i, std::string t) {
    return [i, t](Lines& l, Model& m) {
      l.set(i, t);
      m[i] = t;
    };
  };
  const auto insert = [](std::size_t i, std::string t) {
    return [i, t](Lines& l, Model& m) {
      l.insert(i, t);
      m.insert(m.begin() + static_cast<std::ptrdiff_t>(i), t);
    };
  };
  const auto erase = [](std::size_t i) {
    return [i](Lines& l, Model& m) {
      l.erase(i);
      m.erase(m.begin() + static_cast<std::ptrdiff_t>(i));
    };
  };
  // Repeating an edit at a fixed index keeps hitting whatever line has moved into that index. For
  // example, erase(K) done K times removes exactly the lines of the second chunk.
  const auto repeat = [](std::size_t times, std::function<void(Lines&, Model&)> edit) {
    return [times, edit](Lines& l, Model& m) {
      for (std::size_t k = 0; k < times; ++k) edit(l, m);
    };
  };
  // Most sizes are multiples of K, so chunk boundaries fall at K, 2 * K and so on. As one example,
  // 3 * K inserts at K + 5 push a single chunk far past 2 * K lines, so that chunk must split.
  const Row rows[] = {
      {"set the first line", 3 * K, set(0, "first")},
      {"set the last line of a chunk", 3 * K, set(K - 1, "end of chunk")},
      {"set the first line of a chunk", 3 * K, set(K, "start of chunk")},
      {"set to empty", 3 * K, set(K + 1, "")},
      {"set the only line", 1, set(0, "only")},
      {"insert at the start", 3 * K, insert(0, "new")},
      {"insert at a chunk boundary", 3 * K, insert(K, "new")},
      {"append", 3 * K, insert(3 * K, "new")},
      {"insert into the empty", 0, insert(0, "new")},
      {"erase at a chunk boundary", 3 * K, erase(K)},
      {"erase the last line", 3 * K, erase(3 * K - 1)},
      {"erase the only line", 1, erase(0)},
      {"erase a whole chunk", 3 * K, repeat(K, erase(K))},
      {"erase everything", 2 * K + 3, repeat(2 * K + 3, erase(0))},
      {"grow one chunk past its limit", 3 * K, repeat(3 * K, insert(K + 5, "grown"))},
      {"append many to the empty", 0, repeat(5 * K, insert(0, "x"))},
      {"shrink chunks till they merge", 4 * K, repeat(3 * K, erase(K / 2))},
      {"a long line in a full chunk", 3 * K, set(5, std::string(10 * CHUNK_BYTES, 'x'))},
      {"a long line inserted", 3 * K, insert(K, std::string(10 * CHUNK_BYTES, 'x'))},
      {"many lines of a quarter chunk", 8, repeat(40, insert(4, std::string(CHUNK_BYTES / 4, 'q')))},
      {"a line with line ends inside", 3, set(1, "a\nb\r\n")},
  };
  // Every row starts from a freshly built document, so the rows do not affect one another.
  for (const auto& r : rows) {
    SCOPED_TRACE(r.what);
    Model m = numbered(r.size);
    Lines lines = Lines::of(m);
    r.edit(lines, m);
    expect_same(lines, m);
  }
}

// Otherwise a document edited long enough would end up as a long list of one-line chunks.
TEST(Lines, ErasedChunksMergeWithTheirNeighbours) {
  Model m = numbered(16 * K);
  Lines lines = Lines::of(m);
  for (std::size_t k = 0; k < 15 * K; ++k) {
    // Multiplying by 7919 scatters the erasures over the whole document, and i stays in range
    // because m shrinks along with lines. After 15 * K erasures, K lines remain spread over what
    // were 16 chunks.
    const std::size_t i = (k * 7919) % m.size();
    lines.erase(i);
    m.erase(m.begin() + static_cast<std::ptrdiff_t>(i));
  }
  expect_same(lines, m);
  EXPECT_LE(lines.chunk_count(), 8u);  // 16 without merging
}

// Copies share the chunks: an edit of one leaves the other as it was, and only the edited chunk
// stops being shared.
TEST(Lines, CopiesAreIndependentAndShareUntouchedChunks) {
  const Model before = numbered(10 * K);
  Lines lines = Lines::of(before);
  // A copy shares the chunk objects, so chunk(4) is the same pointer in both until an edit is
  // made.
  const Lines copy = lines;
  EXPECT_EQ(copy.chunk(4), lines.chunk(4));

  // All three edits fall inside chunk 4, which holds indices 4 * K to 5 * K - 1. The insert and
  // the erase cancel out in count, so the two chunk counts still match.
  lines.set(4 * K + 3, "changed");
  lines.insert(4 * K + 4, "added");
  lines.erase(4 * K + 5);
  expect_same(copy, before);
  Model after = before;
  after[4 * K + 3] = "changed";
  after[4 * K + 4] = "added";
  expect_same(lines, after);
  ASSERT_EQ(lines.chunk_count(), copy.chunk_count());
  for (std::size_t c = 0; c < lines.chunk_count(); ++c) {
    // Only chunk 4 was copied for the edit; every other chunk is still the same object in both.
    EXPECT_EQ(lines.chunk(c) == copy.chunk(c), c != 4) << "chunk " << c;
  }
  EXPECT_FALSE(lines == copy);
  Lines back = lines;
  // Putting back the two original lines makes back equal in content to copy while its chunk 4
  // stays a separate object, so == must compare line text, not chunk pointers.
  back.set(4 * K + 3, before[4 * K + 3]);
  back.set(4 * K + 4, before[4 * K + 4]);
  EXPECT_TRUE(back == copy);  // equal content in different chunks
}

TEST(Lines, RandomEditsMatchAVectorOfStrings) {
  // The fixed seed makes the 4000 steps repeatable from run to run.
  std::mt19937 rng(7);
  Model m = numbered(2 * K + 11);
  Lines lines = Lines::of(m);
  std::vector<std::pair<Lines, Model>> kept;
  const auto pick = [&](std::size_t n) { return std::uniform_int_distribution<std::size_t>(0, n - 1)(rng); };
  for (int step = 0; step < 4000; ++step) {
    // About one text in three is up to 3000 bytes long, so chunks keep reaching their byte limit
    // as well as their line limit; a text may also be empty.
    const std::string t(pick(3) == 0 ? pick(3000) : pick(40), static_cast<char>('a' + pick(26)));
    // Cases 0 and 1 both insert, so half the steps grow the document. An empty model forces an
    // insert, because set and erase need an existing line. An insert may use index m.size(), which
    // appends.
    switch (m.empty() ? 0 : pick(4)) {
      case 0:
      case 1: {
        const std::size_t i = pick(m.size() + 1);
        lines.insert(i, t);
        m.insert(m.begin() + static_cast<std::ptrdiff_t>(i), t);
        break;
      }
      case 2: {
        const std::size_t i = pick(m.size());
        lines.set(i, t);
        m[i] = t;
        break;
      }
      default: {
        const std::size_t i = pick(m.size());
        lines.erase(i);
        m.erase(m.begin() + static_cast<std::ptrdiff_t>(i));
      }
    }
    // The kept copies are checked at the end, which shows that later edits never changed a copy
    // that shared their chunks.
    if (step % 97 == 0) kept.emplace_back(lines, m);
    if (step % 500 == 0) expect_same(lines, m);
  }
  expect_same(lines, m);
  for (const auto& [l, km] : kept) expect_same(l, km);
}

// A long line is held in pieces that start at character boundaries and know their counts; every
// other line is flat.
void expect_pieces_sound(const Lines& lines) {
  for (const text::LineView line : lines) {
    // A line is flat exactly when it has at most LONG_LINE_BYTES bytes, so a long line that
    // shrinks back under the limit must become flat again.
    ASSERT_EQ(line.is_flat(), line.size() <= text::LONG_LINE_BYTES);
    if (line.is_flat()) continue;
    std::size_t bytes = 0, chars = 0;
    for (const text::PiecePtr& p : line.pieces()) {
      ASSERT_FALSE(p->bytes.empty());
      ASSERT_LE(p->bytes.size(), 2 * text::PIECE_BYTES + 4);
      // Masking the first byte with 0xC0 and comparing it with 0x80 rejects a UTF-8 continuation
      // byte, so no piece starts inside a character. Each piece's cached character and tab counts
      // must also match a recount of its bytes.
      ASSERT_NE(static_cast<unsigned char>(p->bytes[0]) & 0xC0, 0x80);
      ASSERT_EQ(p->chars, text::char_count(p->bytes));
      ASSERT_EQ(p->tabs, static_cast<std::size_t>(std::count(p->bytes.begin(), p->bytes.end(), '\t')));
      bytes += p->bytes.size();
      chars += p->chars;
    }
    ASSERT_EQ(line.size(), bytes);
    ASSERT_EQ(line.char_count(), chars);
    // This allows about two pieces per PIECE_BYTES: a line of 10 * PIECE_BYTES may have at most 22
    // pieces. Many small edits must therefore not leave the line in ever smaller pieces.
    ASSERT_LE(line.pieces().size(), 2 * line.size() / text::PIECE_BYTES + 2) << "pieces crumbled";
  }
}

// Edits inside lines, on long and short ones, against the model; a copy kept before each edit of a
// long line shares all but the few pieces around the edit.
TEST(Lines, EditsInsideLongLinesMatchTheModelAndSharePieces) {
  std::mt19937 rng(11);
  const auto pick = [&](std::size_t n) { return std::uniform_int_distribution<std::size_t>(0, n - 1)(rng); };
  const std::string unit = "a\té😀{} ";  // characters of 1 to 4 bytes
  std::string long_line;
  while (long_line.size() < 5 * text::LONG_LINE_BYTES) long_line += unit;
  Model m = numbered(40);
  m[3] = long_line;
  m[20] = long_line.substr(0, text::LONG_LINE_BYTES + 6);
  Lines lines = Lines::of(m);
  // A byte offset at a character boundary of a model line.
  const auto boundary = [&](const std::string& s) { return text::byte_offset(s, pick(text::char_count(s) + 1)); };
  for (int step = 0; step < 3000; ++step) {
    const std::size_t i = pick(4) == 0 ? pick(m.size()) : (pick(2) == 0 ? 3 : std::min<std::size_t>(20, m.size() - 1));
    const Lines before = lines;
    std::string& line = m[i];
    // In the first 500 of every 1000 steps only the in-line cases 0 to 3 run. The other 500 steps
    // also split and join lines, which changes the line count.
    switch (pick(step % 1000 < 500 ? 4 : 6)) {
      case 0: {  // a typed character
        const std::size_t at = boundary(line);
        const char* typed[] = {"a", "\t", "é", "😀", "{"};
        const std::string c = typed[pick(std::size(typed))];
        lines.replace(i, at, at, c);
        line.insert(at, c);
        break;
      }
      case 1:
      case 2: {  // a deleted stretch, often a long one
        const std::size_t a = boundary(line), b = boundary(line);
        const std::size_t from = std::min(a, b);
        const std::size_t to =
            pick(3) == 0 ? std::max(a, b) : text::byte_offset(line, text::char_count(line.substr(0, from)) + 1);
        lines.replace(i, from, to, "");
        line.erase(from, to - from);
        break;
      }
      case 3: {  // a pasted long text
        const std::size_t at = boundary(line);
        // The pasted text ends at a character boundary of long_line, after fewer than 3000
        // characters.
        const std::string t = long_line.substr(0, text::byte_offset(long_line, pick(3000)));
        lines.replace(i, at, at, t);
        line.insert(at, t);
        break;
      }
      case 4: {
        const std::size_t at = boundary(line);
        const std::string lead = pick(2) == 0 ? "" : "    ";
        const std::string rest = lead + line.substr(at);
        // The split keeps the text before `at` on line i and starts a new line below it holding
        // `lead` and then the rest. The model does the same by hand.
        lines.split(i, at, lead);
        line.erase(at);
        m.insert(m.begin() + static_cast<std::ptrdiff_t>(i) + 1, rest);
        break;
      }
      default:
        // A join needs a following line, so at the last line this step makes no edit.
        if (i + 1 >= m.size()) break;
        lines.join(i);
        line += m[i + 1];
        m.erase(m.begin() + static_cast<std::ptrdiff_t>(i) + 1);
    }
    if (step % 100 == 0) {
      ASSERT_NO_FATAL_FAILURE(expect_same(lines, m)) << "step " << step;
      ASSERT_NO_FATAL_FAILURE(expect_pieces_sound(lines)) << "step " << step;
    }
    // Pieces are compared only when the line count is unchanged, so that index i names the same
    // line in both versions, and only when both versions are long.
    if (i < lines.size() && !lines[i].is_flat() && before.size() == lines.size() && !before[i].is_flat()) {
      std::size_t fresh = 0;
      for (const text::PiecePtr& p : lines[i].pieces()) {
        const auto old = before[i].pieces();
        fresh += std::find(old.begin(), old.end(), p) == old.end();
      }
      // At most 3 new pieces may appear, plus one per 100 * PIECE_BYTES of line length. An edit
      // must rebuild only the pieces around it and keep sharing the rest with the copy.
      ASSERT_LE(fresh, 3u + lines[i].size() / text::PIECE_BYTES / 100) << "step " << step;
    }
  }
  expect_same(lines, m);
  expect_pieces_sound(lines);
}

TEST(Lines, LongLineViewsCountCopyAndCompare) {
  std::string s;
  while (s.size() < 3 * text::LONG_LINE_BYTES) s += "\t 😀é{x";
  // The second line differs from the first only in its last byte, and the third line is short and
  // flat.
  const Lines lines{s, std::string(s).replace(s.size() - 1, 1, "y"), "  \t x {  "};
  const text::LineView a = lines[0];
  ASSERT_FALSE(a.is_flat());
  EXPECT_EQ(a.char_count(), text::char_count(s));
  // The columns cover 0, one in the middle, the end and a column past the end. There byte_offset
  // stops at the line's size, as it does for a flat string.
  for (const std::size_t col : {std::size_t{0}, std::size_t{1}, std::size_t{9999}, a.char_count(), a.char_count() + 5}) {
    EXPECT_EQ(a.byte_offset(col), text::byte_offset(s, col)) << col;
  }
  EXPECT_EQ(a.str(), s);
  EXPECT_EQ(a.substr(10000, 7000), s.substr(10000, 7000));
  EXPECT_EQ(a.indent(), "\t ");
  // The search scans back from a byte offset past any blanks. Column 5 lies just after "{", so "{"
  // is found. On the short line, the first 3 bytes are all blank, so the result is 0.
  EXPECT_EQ(a.last_non_blank_before(a.size()), U'x');
  EXPECT_EQ(a.last_non_blank_before(a.byte_offset(5)), U'{');
  EXPECT_EQ(lines[2].last_non_blank_before(lines[2].size()), U'{');
  EXPECT_EQ(lines[2].last_non_blank_before(3), 0u);
  EXPECT_FALSE(a == lines[1]);
  EXPECT_TRUE(a == s);
  const Lines copy = lines;
  EXPECT_TRUE(copy[0] == a);
}

}  // namespace
