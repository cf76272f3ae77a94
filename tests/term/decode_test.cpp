// The key decoder against a table of what terminals send, and a seeded fuzz loop.
#include "term/decode.hpp"

#include <gtest/gtest.h>

#include <random>
#include <string>

namespace term {
namespace {

using K = KeyCode;
// Short names for the modifier flags keep the table rows on one line; combinations are written as
// S | A or S | A | C.
constexpr auto S = KeyModifiers::shift;
constexpr auto C = KeyModifiers::control;
constexpr auto A = KeyModifiers::alt;

// Prints each event's code, modifiers, character and number as plain integers, so a failed
// comparison shows which field differs; an empty list prints as nothing.
std::string describe(const std::vector<KeyEvent>& keys) {
  std::string out;
  for (const KeyEvent& k : keys) {
    out += "{code " + std::to_string(static_cast<int>(k.code)) + " mods " +
           std::to_string(static_cast<int>(k.modifiers)) + " ch " + std::to_string(k.ch) + " f " +
           std::to_string(k.number) + "} ";
  }
  return out;
}

// One row: the name printed on failure, the bytes given as one complete read, and the events they
// must decode to, in order.
struct Case {
  const char* name;
  std::string bytes;
  std::vector<KeyEvent> keys;
};

// The table is a function-local static built on first call, so Table and CompleteInputIsAllUsed
// walk exactly the same rows.
const std::vector<Case>& cases() {
  // Rows mark where a prefix is kept whole: with no more input coming, "\x1B[" alone is alt+[ and
  // "\x1BO" alone is alt+O, but "\x1B[1;5" yields no key at all.
  static const std::vector<Case> table = {
      {"letter", "a", {KeyEvent::character(U'a')}},
      {"capital carries shift", "Q", {KeyEvent::character(U'Q', S)}},
      {"two-byte utf-8", "\xC3\xA9", {KeyEvent::character(U'é')}},
      {"four-byte utf-8", "\xF0\x9F\x98\x80", {KeyEvent::character(U'\U0001F600')}},
      {"literal replacement character", "\xEF\xBF\xBD", {KeyEvent::character(U'\uFFFD')}},
      {"invalid bytes yield nothing", "\xFF\xC0x", {KeyEvent::character(U'x')}},
      {"ctrl+a", "\x01", {KeyEvent::character(U'a', C)}},
      {"ctrl+q", "\x11", {KeyEvent::character(U'q', C)}},
      {"ctrl+j is the letter", "\x0A", {KeyEvent::character(U'j', C)}},
      {"ctrl+z", "\x1A", {KeyEvent::character(U'z', C)}},
      {"ctrl+i is tab", "\x09", {KeyEvent::key(K::Tab)}},
      {"ctrl+m is enter", "\x0D", {KeyEvent::key(K::Enter)}},
      {"del is backspace", "\x7F", {KeyEvent::key(K::Backspace)}},
      {"ctrl+h is backspace", "\x08", {KeyEvent::key(K::Backspace)}},
      {"nul", std::string(1, '\0'), {KeyEvent::key(K::Null)}},
      {"ctrl+backslash", "\x1C", {KeyEvent::character(U'4', C)}},
      {"lone esc", "\x1B", {KeyEvent::key(K::Esc)}},
      {"esc esc", "\x1B\x1B", {KeyEvent::key(K::Esc), KeyEvent::key(K::Esc)}},
      {"esc then arrow", "\x1B\x1B[A", {KeyEvent::key(K::Esc), KeyEvent::key(K::Up)}},
      {"alt+x", "\x1Bx", {KeyEvent::character(U'x', A)}},
      {"alt+capital", "\x1BX", {KeyEvent::character(U'X', S | A)}},
      {"alt+utf-8", "\x1B\xC3\xA9", {KeyEvent::character(U'é', A)}},
      {"alt+ctrl+a", "\x1B\x01", {KeyEvent::character(U'a', C | A)}},
      {"alt+backspace", "\x1B\x7F", {KeyEvent::key(K::Backspace, A)}},
      {"alt+[ at the end", "\x1B[", {KeyEvent::character(U'[', A)}},
      {"alt+O at the end", "\x1BO", {KeyEvent::character(U'O', S | A)}},
      {"csi up", "\x1B[A", {KeyEvent::key(K::Up)}},
      {"csi down", "\x1B[B", {KeyEvent::key(K::Down)}},
      {"csi right", "\x1B[C", {KeyEvent::key(K::Right)}},
      {"csi left", "\x1B[D", {KeyEvent::key(K::Left)}},
      {"csi home", "\x1B[H", {KeyEvent::key(K::Home)}},
      {"csi end", "\x1B[F", {KeyEvent::key(K::End)}},
      {"ss3 up", "\x1BOA", {KeyEvent::key(K::Up)}},
      {"ss3 home", "\x1BOH", {KeyEvent::key(K::Home)}},
      {"ss3 end", "\x1BOF", {KeyEvent::key(K::End)}},
      {"ss3 f1", "\x1BOP", {KeyEvent::function(1)}},
      {"ss3 f4", "\x1BOS", {KeyEvent::function(4)}},
      {"ss3 keypad enter", "\x1BOM", {KeyEvent::key(K::Enter)}},
      {"ctrl+up", "\x1B[1;5A", {KeyEvent::key(K::Up, C)}},
      {"shift+right", "\x1B[1;2C", {KeyEvent::key(K::Right, S)}},
      {"ctrl+alt+shift+left", "\x1B[1;8D", {KeyEvent::key(K::Left, S | A | C)}},
      {"ctrl+home", "\x1B[1;5H", {KeyEvent::key(K::Home, C)}},
      {"ctrl+f1", "\x1B[1;5P", {KeyEvent::function(1, C)}},
      {"home tilde", "\x1B[1~", {KeyEvent::key(K::Home)}},
      {"home rxvt", "\x1B[7~", {KeyEvent::key(K::Home)}},
      {"insert", "\x1B[2~", {KeyEvent::key(K::Insert)}},
      {"delete", "\x1B[3~", {KeyEvent::key(K::Delete)}},
      {"shift+delete", "\x1B[3;2~", {KeyEvent::key(K::Delete, S)}},
      {"end tilde", "\x1B[4~", {KeyEvent::key(K::End)}},
      {"page up", "\x1B[5~", {KeyEvent::key(K::PageUp)}},
      {"page down", "\x1B[6~", {KeyEvent::key(K::PageDown)}},
      {"ctrl+page up", "\x1B[5;5~", {KeyEvent::key(K::PageUp, C)}},
      {"ctrl+page down", "\x1B[6;5~", {KeyEvent::key(K::PageDown, C)}},
      {"f1 tilde", "\x1B[11~", {KeyEvent::function(1)}},
      {"f5", "\x1B[15~", {KeyEvent::function(5)}},
      {"f6", "\x1B[17~", {KeyEvent::function(6)}},
      {"f10", "\x1B[21~", {KeyEvent::function(10)}},
      {"f11", "\x1B[23~", {KeyEvent::function(11)}},
      {"f12", "\x1B[24~", {KeyEvent::function(12)}},
      {"shift+f12", "\x1B[24;2~", {KeyEvent::function(12, S)}},
      {"linux console f1", "\x1B[[A", {KeyEvent::function(1)}},
      {"linux console f5", "\x1B[[E", {KeyEvent::function(5)}},
      {"backtab", "\x1B[Z", {KeyEvent::key(K::BackTab, S)}},
      {"modify-other-keys ctrl+tab", "\x1B[27;5;9~", {KeyEvent::key(K::Tab, C)}},
      {"csi-u ctrl+shift+z", "\x1B[122;6u", {KeyEvent::character(U'z', S | C)}},
      {"unknown tilde number", "\x1B[99~x", {KeyEvent::character(U'x')}},
      {"private csi (mouse, sgr)", "\x1B[<0;10;5Mq", {KeyEvent::character(U'q')}},
      {"focus in", "\x1B[I", {}},
      {"bracketed paste marks", "\x1B[200~a\x1B[201~", {KeyEvent::character(U'a')}},
      {"intermediate byte", "\x1B[1 qz", {KeyEvent::character(U'z')}},
      {"csi broken by a control byte", "\x1B[1\x01", {KeyEvent::character(U'a', C)}},
      {"unfinished csi at the end", "\x1B[1;5", {}},
      {"huge parameter", "\x1B[99999999999999999999A", {KeyEvent::key(K::Up)}},
      {"several keys in one read", "ab\x1B[Ac", {KeyEvent::character(U'a'), KeyEvent::character(U'b'),
                                                KeyEvent::key(K::Up), KeyEvent::character(U'c')}},
  };
  return table;
}

// Each row is decoded as complete input; EXPECT rather than ASSERT lets every failing row be
// reported in one run.
TEST(Decode, Table) {
  for (const Case& c : cases()) {
    const auto keys = decode_all(c.bytes);
    EXPECT_EQ(keys, c.keys) << c.name << ": got " << describe(keys) << " want " << describe(c.keys);
  }
}

// When the final flag is true, decode must report every byte as used, even for rows such as
// "unfinished csi at the end" and "focus in" that give no event.
TEST(Decode, CompleteInputIsAllUsed) {
  for (const Case& c : cases()) {
    std::vector<KeyEvent> keys;
    EXPECT_EQ(decode(c.bytes, true, keys), c.bytes.size()) << c.name;
  }
}

// Bytes that may be the start of something longer wait for the next read.
TEST(Decode, UnfinishedSequencesWaitForMore) {
  // used is the count decode returns when more may follow, keys the events it has emitted so far.
  // For "\x1B[A\x1B[5" the up arrow takes 3 bytes and gives one key, while "\x1B[5" is held back
  // for the next read.
  struct Wait {
    std::string bytes;
    std::size_t used;
    std::size_t keys;
  };
  const Wait table[] = {
      {"\x1B", 0, 0},         {"a\x1B", 1, 1},        {"\x1B[", 0, 0},    {"\x1B[1;", 0, 0},
      {"\x1BO", 0, 0},        {"\xC3", 0, 0},         {"x\xF0\x9F", 1, 1}, {"\x1B\xC3", 0, 0},
      {"\x1B[A\x1B[5", 3, 1}, {"\x1B[[", 0, 0},
  };
  // A fresh vector per row, so the size check counts only that row's events.
  for (const Wait& w : table) {
    std::vector<KeyEvent> keys;
    EXPECT_EQ(decode(w.bytes, false, keys), w.used) << describe(keys);
    EXPECT_EQ(keys.size(), w.keys);
  }
}

// Cuts "\x1B[5;5~" after each of its first five bytes: the first part alone must give no key, and
// once the rest is appended the second call must give exactly one ctrl+page up and use every byte.
TEST(Decode, SequenceSplitAcrossReadsDecodesOnce) {
  const std::string whole = "\x1B[5;5~";
  for (std::size_t cut = 1; cut < whole.size(); ++cut) {
    std::string pending = whole.substr(0, cut);
    std::vector<KeyEvent> keys;
    // Only the bytes decode reports as used are erased, so an unfinished prefix stays in pending
    // for the next call, as a read loop would keep it.
    pending.erase(0, decode(pending, false, keys));
    EXPECT_TRUE(keys.empty());
    pending += whole.substr(cut);
    pending.erase(0, decode(pending, false, keys));
    EXPECT_EQ(keys, std::vector{KeyEvent::key(KeyCode::PageUp, KeyModifiers::control)});
    EXPECT_TRUE(pending.empty());
  }
}

// Random bytes, biased towards the bytes that start and fill sequences: the decoder must use all
// complete input, and never more than it was given when more may follow.
TEST(Decode, RandomBytesNeverCrashOrStall) {
  // A fixed seed makes every round repeat exactly, so a failure can be reproduced.
  std::mt19937 rng(20261215);
  const char alphabet[] = "\x1B[O;0123456789~ABCDHFPQRSZu<?M\x7F\x08\x09\x0D\x01\xC3\xA9\xF0\x9F\x80\xFF a";
  // pick stops at sizeof alphabet - 2 because sizeof counts the literal's closing zero: a literal
  // of n characters has size n + 1 and its last character sits at index n - 1. Lengths run from 0,
  // so the empty input is also tried.
  std::uniform_int_distribution<int> any_byte(0, 255), pick(0, sizeof alphabet - 2), len(0, 40);
  // About seven bytes in ten come from the alphabet, the rest from the full 0 to 255 range.
  std::bernoulli_distribution biased(0.7);
  for (int round = 0; round < 20000; ++round) {
    std::string bytes;
    const int n = len(rng);
    for (int i = 0; i < n; ++i) {
      bytes += biased(rng) ? alphabet[pick(rng)] : static_cast<char>(any_byte(rng));
    }
    std::vector<KeyEvent> keys;
    // ASSERT ends the test at the first round that leaves bytes unused, since the checks after it
    // would only add noise.
    ASSERT_EQ(decode(bytes, true, keys), bytes.size());
    // Every event takes at least one byte, so a round can never yield more events than it had
    // bytes.
    EXPECT_LE(keys.size(), bytes.size());
    for (const KeyEvent& k : keys) {
      if (k.code == KeyCode::Char) {
        // A character event must hold a code point from 0x20 to 0x10FFFF, so control bytes below
        // 0x20 must come out as other events.
        EXPECT_TRUE(k.ch >= 0x20 && k.ch <= 0x10FFFF);
      }
      if (k.code == KeyCode::F) {
        // Function key numbers must stay within 1 to 12, whatever digits the random parameters
        // held.
        EXPECT_TRUE(k.number >= 1 && k.number <= 12);
      }
    }
    keys.clear();
    // When more may follow the decoder may hold back a trailing prefix, but it can never claim
    // more bytes than it was given.
    EXPECT_LE(decode(bytes, false, keys), bytes.size());
  }
}

}  // namespace
}  // namespace term
