#pragma once
// Qt without a desktop session: the offscreen platform (unless one was chosen) and the private
// runtime folder Qt wants, made quietly instead of a warning on every start. Call before the
// application object is created.

void prepareHeadlessQt();
