// The desktop build's half of app/files.h: PNG files need libpng, which the browser build has not.
#include <iostream>
#include <stdexcept>

#include "app/files.h"

namespace app {

int WritePicture(std::string_view program, const std::string& path,
                 const graphics::RgbImage& picture) {
  try {
    graphics::WritePng(path, picture.width, picture.height, picture.pixels);
  } catch (const std::runtime_error& error) {
    std::cerr << program << ": " << ShowPath(error.what()) << "\n";
    return 1;
  }
  return 0;
}

}  // namespace app
