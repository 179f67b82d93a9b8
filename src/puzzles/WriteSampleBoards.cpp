// Build step: writes the sample boards as puzzle files into the folder named on the command
// line, where the build and the install pick them up.
#include <filesystem>
#include <iostream>
#include <system_error>

#include "puzzles/ReplaceFile.h"
#include "puzzles/SampleBoardFiles.h"

int main(int argc, char** argv) {
  if (argc != 2) {
    std::cerr << "usage: " << argv[0] << " FOLDER\n";
    return 2;
  }
  const std::filesystem::path folder = argv[1];
  std::error_code error;
  std::filesystem::create_directories(folder, error);
  for (int slot = 0; slot < pebblewalk::SampleBoardCount; ++slot) {
    const std::filesystem::path file = folder / pebblewalk::SampleBoardFileName(slot);
    if (!pebblewalk::WriteFileReplacing(file.string(), pebblewalk::SampleBoardFileText(slot))) {
      std::cerr << file.string() << ": can not create.\n";
      return 1;
    }
  }
  return 0;
}
