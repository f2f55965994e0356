#pragma once
// Small routines on 8-bit texts and device paths, shared by the transfer protocol, discovery,
// the file selection and the banner.
//
// Texts are std::string holding 8-bit text in the local multibyte encoding (UTF-8 where a routine
// says so); indexes and lengths count bytes. A routine that returns a text returns a new one and
// leaves its arguments alone, except the two in-place conversions. Paths are device paths ("\"
// between levels, "\" alone the root). None of these routines keeps state.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace transfer {

// The characters from `start` up to, not including, start + count; a count of 0 means up to the
// end. A start at or past the end, or a negative count, gives the empty text; a count that
// reaches past the end stops there. A negative start counts as 0.
std::string Substring(const std::string& text, int start, int count);

// Index of the first occurrence of `pattern` that begins at or after `start`, or -1. The empty
// text gives -1 for every pattern; an empty pattern is found at `start` itself. A negative start
// counts as 0.
int FindText(const std::string& text, const std::string& pattern, int start);

// `text` with every occurrence of `pattern` replaced, left to right, without overlaps and without
// searching replaced text again. An empty pattern gives a copy of the text.
std::string ReplaceAll(const std::string& pattern, const std::string& replacement,
                       const std::string& text);

// Leading blanks (0x20 only, not tabs) dropped, then cut at the next blank.
std::string TrimBlanks(const std::string& text);

// Decimal numbers as the standard conversion reads them: leading white space skipped, an optional
// sign, then digits up to the first other character; 0 when there are none. A value beyond the
// type's range gives its largest or smallest value. The one decimal reader for header values,
// the discovery id and the advertisement's numbers.
int64_t ParseDecimal64(std::string_view text);
int32_t ParseDecimal32(std::string_view text);

// Writes all bytes of `text` to a connected socket. False when the socket reports an error; a
// peer that has gone away gives false, never a SIGPIPE.
bool SendText(int socket, const std::string& text);
// The same for a block of raw bytes (file data).
bool SendBytes(int socket, const char* data, size_t size);

// In place: local multibyte text to UTF-8, and back. Identities when the local encoding is UTF-8.
// A text that is not valid in its source encoding is left unchanged; a character that the local
// encoding lacks becomes "?".
void AnsiToUtf8(std::string& buffer);
void Utf8ToAnsi(std::string& buffer);

// The part after the last "\" (only the backslash counts); the whole path when it has none.
std::string FileNamePart(const std::string& path);
// The path up to and including its last "\" or "/"; the whole path when it has neither.
std::string DirectoryPart(const std::string& path);

// True when the path names an existing directory.
bool IsDirectory(const std::string& path);
// Size in bytes of the file that the path names; -1 for a directory or a path that cannot be read.
int64_t FileSize(const std::string& path);

}  // namespace transfer
