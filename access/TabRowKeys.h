#pragma once
// The keys that change the tab of a tab row pass over the tabs that are not
// shown, as they pass over disabled ones: Left and Right on a focused tab
// row, Ctrl+Tab and Ctrl+Shift+Tab anywhere in the pages. Qt 6.4 stepped
// onto a hidden tab with either (the main window's report tab, hidden until a
// report is asked for) and showed its page. Otherwise they do as Qt's: the
// arrows stop at the first and the last tab shown, Ctrl+Tab goes round.
class QCoreApplication;

// For every tab row of the application, those made later included; once is
// enough, and a second call changes nothing.
void PassHiddenTabsByKeys(QCoreApplication *app);
