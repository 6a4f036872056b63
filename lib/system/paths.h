// The program's directory, the save root and the one-integer data files.
#pragma once

#include <cstddef>

namespace ymSystem {

// The program's directory ending in '/'; with data != 0 and a save root set,
// the save root, '/', and the last component of the program's directory.
// One shared 256-byte buffer: copy the result at once.
char* GetPath(int data);
// Writes the program's directory followed by `name` into `path`. A path that
// does not fit `size` bytes is refused (false, empty path) rather than cut:
// a cut path could name another file.
bool ProgramFilePath(char* path, std::size_t size, const char* name);
// Reads the save root from the first line of the named file in the system
// directory. Returns the save root, or nullptr (and an empty root) when the
// file cannot be read.
char* SetSaveRoot(const char* name);

void WriteValue(const char* name, int value);
// The integer in the data file; 0 when the file cannot be read or holds no
// number, or one outside the range of an int.
int ReadValue(const char* name);
void WriteData(const char* name, int value);
int ReadData(const char* name);

}  // namespace ymSystem
