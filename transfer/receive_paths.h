#pragma once
// Where a received message may write, below the store directory.
//
// A peer names a file by "Directory" and "Name" and a folder by "Directory"; whatever those say,
// the result stays below the store directory. A ".." level is refused. Everything else is read
// as levels below the store: "\" and "/" both separate levels, so mixed separators are levels
// too; a leading separator (an absolute name) or a doubled one only makes an empty level, which
// names nothing and is left out. A value the reader had to cut, a NUL byte and a path longer
// than the system takes are refused as well, so that nothing is written under a name the peer
// did not send. The results are relative to the store directory, levels separated by "/", as
// platform::StoreDirectory takes them.
#include <string>
#include <string_view>
#include <vector>

namespace transfer {

// True when one of the levels of `text`, between "\" or "/" characters or at either end, is "..".
bool HasParentLevel(std::string_view text);

// The path below the store of the file that a file message names, or empty when it must not be
// written. `directory` is "/" or "\" (or empty) for a file stored directly in the store, else
// levels with "\" (or "/") between them. A name whose last level is empty (it ends with a
// separator) names a folder, not a file, and is refused.
std::string ReceivedFilePath(const std::string& directory, const std::string& name, bool valueCut);

// The paths below the store of the directories a directory message creates, outermost first:
// one per non-empty level, each holding the levels before it. Empty when it creates nothing.
std::vector<std::string> ReceivedDirectoryLevels(const std::string& directory, bool valueCut);

}  // namespace transfer
