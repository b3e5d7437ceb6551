#pragma once
// Qt without a desktop session: the offscreen platform (unless one was chosen) and the private
// runtime folder Qt wants, made quietly when XDG_RUNTIME_DIR is unset or names a folder Qt would
// warn about, so that no warning of Qt's reaches the user. Call before the application object is
// created.

void prepareHeadlessQt();
