/*
 * Checks the texts of IoError values. An errno-based error reads as the system message followed by
 * the number in parentheses. The custom kinds carry fixed texts and a kind name. The diagnostic
 * form names the errno code or Custom, together with the kind and the message.
 */
#include "text/io_error.hpp"

#include <cerrno>
#include <gtest/gtest.h>

namespace {

TEST(IoError, Texts) {
  EXPECT_EQ(text::IoError::from_errno(ENOENT).text(), "No such file or directory (os error 2)");
  EXPECT_EQ(text::IoError::from_errno(EACCES).text(), "Permission denied (os error 13)");
  EXPECT_EQ(text::IoError::invalid_utf8().text(), "stream did not contain valid UTF-8");
  EXPECT_EQ(text::IoError::missing_path().text(), "arquivo sem caminho");
  EXPECT_EQ(text::IoError::missing_path().kind_name(), "NotFound");
}

TEST(IoError, DiagnosticHasNumberKindAndMessage) {
  EXPECT_EQ(text::IoError::from_errno(ENOTTY).diagnostic(),
            "Os { code: 25, kind: Unsupported, message: \"Inappropriate ioctl for device\" }");
  EXPECT_EQ(text::IoError::invalid_utf8().diagnostic(),
            "Custom { kind: InvalidData, error: \"stream did not contain valid UTF-8\" }");
}

}  // namespace
