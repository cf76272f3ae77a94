// The error of every operation that touches the file system, with its user-facing and diagnostic texts.
#pragma once

#include <string>

namespace text {

struct IoError {
  enum class Kind {
    os,            // a system error: `code` holds the errno
    invalid_data,  // the content is not valid UTF-8
    no_path,       // saving a document that has no file name
    not_regular,   // a named pipe, a socket or a device where a regular file was expected
    too_large,     // more bytes than a text file may have
  };

  Kind kind = Kind::os;
  int code = 0;

  static IoError from_errno(int code) { return IoError{Kind::os, code}; }
  static IoError invalid_utf8() { return IoError{Kind::invalid_data, 0}; }
  static IoError missing_path() { return IoError{Kind::no_path, 0}; }
  static IoError not_a_regular_file() { return IoError{Kind::not_regular, 0}; }
  static IoError too_large() { return IoError{Kind::too_large, 0}; }

  // "No such file or directory (os error 2)", "stream did not contain valid UTF-8", ...
  std::string text() const;
  // For the "Error: " line of a program that stops: number, kind and message.
  std::string diagnostic() const;
  // The error's kind by name ("NotFound", "PermissionDenied", ...).
  std::string kind_name() const;

  bool operator==(const IoError&) const = default;
};

}  // namespace text
