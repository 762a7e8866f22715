#pragma once
// A window's controls as its tests reach them: by the designed name each
// control carries as its objectName, never through pointers the window
// would have to make public.

#include <gtest/gtest.h>
#include <QObject>
#include <QString>

namespace TestSupport {

// The child of parent (at any depth) of type W named name; a test failure,
// and null, when there is none.
template <typename W>
W* Child(const QObject& parent, const char* name) {
  W* child = parent.findChild<W*>(QString::fromLatin1(name));
  EXPECT_NE(child, nullptr) << "no control named " << name;
  return child;
}

}  // namespace TestSupport
