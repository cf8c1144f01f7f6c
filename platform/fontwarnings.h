#pragma once

namespace platform {

// With no font installed at all, Qt's menu style asks for a point size below
// zero for every item it draws and complains each time, while the text shows
// as boxes whatever the program does. Drops that complaint, and only it;
// every other message goes on to the handler there was before.
void dropNoFontComplaints();

} // namespace platform
