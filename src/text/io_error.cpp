// Texts of IoError. The system's message comes from strerror_r, followed by the errno.
#include "text/io_error.hpp"

#include <cerrno>
#include <cstring>

namespace text {
namespace {

// Returns the system's text for `code`; `msg` may point into `buf`, so it is copied into the
// returned string before `buf` goes out of scope.
std::string system_message(int code) {
  char buf[256];
  // GNU strerror_r may return a static string instead of filling the buffer.
  const char* msg = strerror_r(code, buf, sizeof buf);
  return msg;
}

// Names an errno by its kind, and several errnos share a name: EACCES and EPERM both give
// "PermissionDenied", and ENOTTY, ENXIO and ENODEV all give "Unsupported". Any errno not listed,
// such as EIO, gives "Uncategorized".
const char* kind_of_errno(int code) {
  switch (code) {
    case ENOENT: return "NotFound";
    case EACCES: case EPERM: return "PermissionDenied";
    case EEXIST: return "AlreadyExists";
    case EINTR: return "Interrupted";
    case EINVAL: return "InvalidInput";
    case EAGAIN: return "WouldBlock";
    case EISDIR: return "IsADirectory";
    case ENOTDIR: return "NotADirectory";
    case ENOSPC: return "StorageFull";
    case EROFS: return "ReadOnlyFilesystem";
    case ENOTTY: case ENXIO: case ENODEV: return "Unsupported";
    case EPIPE: return "BrokenPipe";
    case ENOMEM: return "OutOfMemory";
    case EBUSY: return "ResourceBusy";
    case ETXTBSY: return "ExecutableFileBusy";
    case EFBIG: return "FileTooLarge";
    case ENAMETOOLONG: return "InvalidFilename";
    case ELOOP: return "FilesystemLoop";
    default: return "Uncategorized";
  }
}

std::string quoted(const std::string& s) { return "\"" + s + "\""; }

}  // namespace

std::string IoError::text() const {
  switch (kind) {
    // Only `os` errors use `code`: code 2 gives the system's message followed by " (os error 2)".
    // Every other kind has a fixed text whatever its code.
    case Kind::os: return system_message(code) + " (os error " + std::to_string(code) + ")";
    case Kind::invalid_data: return "stream did not contain valid UTF-8";
    case Kind::no_path: return "arquivo sem caminho";
    case Kind::not_regular: return "não é um arquivo regular";
    case Kind::too_large: return "arquivo maior que 8 MB";
  }
  // Reached only for a value outside the enumerators, and gives an empty text.
  return {};
}

std::string IoError::kind_name() const {
  switch (kind) {
    case Kind::os: return kind_of_errno(code);
    case Kind::invalid_data: return "InvalidData";
    case Kind::no_path: return "NotFound";
    case Kind::not_regular: return "InvalidInput";
    case Kind::too_large: return "FileTooLarge";
  }
  return {};
}

std::string IoError::diagnostic() const {
  // The `os` form quotes the bare system message rather than text(), so the "(os error N)" suffix
  // is not repeated next to the code. Other kinds wrap text() in the Custom form.
  if (kind == Kind::os) {
    return "Os { code: " + std::to_string(code) + ", kind: " + kind_name() +
           ", message: " + quoted(system_message(code)) + " }";
  }
  return "Custom { kind: " + kind_name() + ", error: " + quoted(text()) + " }";
}

}  // namespace text
