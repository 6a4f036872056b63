// The directory search: the files of one directory whose names match a
// pattern, as the packs' converters walk them.
#pragma once

#include <string>
#include <vector>

namespace platform {

// Lists the regular files (links to them included) in `directory` whose
// names match `pattern`, in the byte order of their names, so the same
// directory always lists the same way and a pack built from it always has
// the same member order. The pattern takes '*' (any run of bytes) and '?'
// (one byte) and ignores the case of ASCII letters, as the platform's search
// does: "*.BMP" finds title.bmp. Names are the directory's own bytes.
// Returns false (and an empty list) when the directory can't be read.
bool FindFiles(const std::string& directory, const char* pattern, std::vector<std::string>* names);

}  // namespace platform
