#pragma once
// Stand-in for the message-box service. A box is written to standard error as
// "[caption] text" in UTF-8. An OK box returns at once; a Yes/No box reads one
// line from standard input: "n" or "no" (any case) answers No, anything else,
// an empty line or the end of input answers Yes, the default button.

namespace platform {

enum BoxType { kBoxOk = 0, kBoxYesNo = 4 };
enum BoxIcon { kIconNone = 0, kIconWarning = 0x30 };
enum BoxAnswer { kAnswerOk = 1, kAnswerYes = 6, kAnswerNo = 7 };

// text and caption are Shift-JIS; "\n" in the text is a line break of the box.
int message_box(const char* text, const char* caption, int type = kBoxOk, int icon = kIconNone);

}  // namespace platform
