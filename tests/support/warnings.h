#pragma once

// Makes every warning fail the running test function, except those of Qt's
// offscreen platform saying what it cannot do for a window (raise it, grab
// the keyboard for a menu, make it translucent, pass on its size hints),
// which the program asks for rightly and a desktop does. QTest forgets the
// rule after each test function, so each suite calls this from init().
void failOnWarnings();
