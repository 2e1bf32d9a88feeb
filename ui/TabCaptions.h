#pragma once
// The tab bar of the main window's page control: its four captions, the report
// tab's included, stand whole in the window's fixed width.
class QTabWidget;

// Narrows the room the style leaves on either side of each caption, so that
// all tabs fit the bar at the window's own font without scroll arrows, and
// keeps the captions from being elided. The tab bar keeps its font.
void FitTabCaptions(QTabWidget *pages);
