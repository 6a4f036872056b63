// ym-gallery: every area of the library on a page of its own.
#include "gallery/gallery.h"

int main(int argc, char** argv) {
    return RunProgram(kGalleryProgram, argc, argv);
}
