#pragma once
// Marks a fixed text of this Qt-free code that a player reads, so the text catalogue lists it
// under its context; the screen that shows it translates it there. The definition is Qt's own
// (a marker only), repeated because these layers do not include Qt.

#ifndef QT_TRANSLATE_NOOP
#define QT_TRANSLATE_NOOP(scope, x) x
#endif
