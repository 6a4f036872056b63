// The gallery's pages, in the order Page Up and Page Down walk them; the
// number keys 1 to 9 and 0 pick the first ten. Adding a page: its file in
// gallery/pages/, its declaration and its row here.
#include "gallery/gallery.h"

extern const Page kBlitsPage;
extern const Page kRasterPage;
extern const Page kTransitionPage;
extern const Page kBackgroundPage;
extern const Page kBlendsPage;
extern const Page kMixesPage;
extern const Page kColoursPage;
extern const Page kFiltersPage;
extern const Page kRotationsPage;
extern const Page kTunnelPage;
extern const Page kInPlacePage;
extern const Page kWipesPage;
extern const Page kVectorPage;
extern const Page kPackPage;
extern const Page kTextPage;
extern const Page kRenderedTextPage;
extern const Page kSoundPage;
extern const Page kMidiPage;
extern const Page kStreamPage;
extern const Page kInputPage;
extern const Page kJoystickPage;
extern const Page kSystemPage;

const Page* const kPages[] = {
    &kBlitsPage,   &kRasterPage,  &kTransitionPage, &kBackgroundPage,   &kBlendsPage,  &kMixesPage,
    &kColoursPage, &kFiltersPage, &kRotationsPage,  &kTunnelPage,       &kInPlacePage, &kWipesPage,
    &kVectorPage,  &kPackPage,    &kTextPage,       &kRenderedTextPage, &kSoundPage,   &kStreamPage,
    &kMidiPage,    &kInputPage,   &kJoystickPage,   &kSystemPage,
};
const int kPageCount = static_cast<int>(sizeof kPages / sizeof kPages[0]);
