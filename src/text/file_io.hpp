// Whole-file reading and writing, shared by the buffer and the graphical program.
#pragma once

#include <cstdint>
#include <expected>
#include <functional>
#include <string>
#include <string_view>

#include "text/io_error.hpp"
#include "text/paths.hpp"

namespace text {

// The largest text file either program opens (8 MiB); one byte more is refused before reading.
inline constexpr std::uint64_t MAX_TEXT_FILE_SIZE = 8388608;

// The whole file as bytes. Anything but a regular file or a folder is refused without reading, so
// a named pipe or a device can neither block nor fill memory; a folder gives the system's error.
// More than MAX_TEXT_FILE_SIZE bytes is refused with IoError::too_large(), whatever size the file
// system reported.
std::expected<std::string, IoError> read_file(const Path& path);

// The same refusals and errors as read_file, but the bytes are handed to `each` in blocks, in
// order, so the whole file is never held at once.
std::expected<void, IoError> read_file_blocks(const Path& path, const std::function<void(std::string_view)>& each);
// The whole file as UTF-8 text: the error "stream did not contain valid UTF-8" otherwise.
std::expected<std::string, IoError> read_text_file(const Path& path);

// The size in bytes that the file system reports for the path (following links).
std::expected<std::uint64_t, IoError> file_size(const Path& path);

// Replaces the file's bytes; creates it when missing. A failed write leaves the file exactly as it
// was and no other file behind. The file keeps its permission bits (and its owner where the
// process may set it); a symbolic link is written through to its target; a file with several hard
// links stays one file. Anything but a regular file is refused without being opened.
std::expected<void, IoError> write_file(const Path& path, std::string_view bytes);

}  // namespace text
