#pragma once
// The trace sink: the short step texts of start-up, shutdown and the banner. Nothing depends on
// it. It writes only when the user asks for a trace by setting HALCYONPARCELS_TRACE to a file
// path; each text is then appended to that file (UTF-8), and a text with endOfLine ends its line
// while one without it is continued by the next text. Safe from any thread.
#include <string>

// The environment variable that names the trace file.
inline constexpr const char* kTraceVariable = "HALCYONPARCELS_TRACE";

void Trace(const std::string& text, bool endOfLine = true);
void Trace(const std::wstring& text, bool endOfLine = true);
