#pragma once
// The window designs name two Windows fonts, Arial and MS Sans Serif. Where
// one is not installed, Liberation Sans, Arial's metric twin, stands in and
// keeps the fixed layout.
//
// The stand-in is made a second name of Liberation Sans in Qt's font
// database, so that a font asking for a design font is matched at once.
// Through Qt's substitution table alone, each font, style and script asked
// for would first miss and then send Qt on a search through every installed
// font (a fontconfig sort each), at every start.

// Installs the stand-in for each design font that is missing: as a name of
// Liberation Sans where Liberation Sans is installed, and in Qt's
// substitution table, which still serves where the database is built anew.
// Where the stand-in is installed, a widget given a missing design font from
// then on asks for Liberation Sans by its own name, so that the two design
// fonts of one size share one font engine and its glyphs.
// Call once the font database is up, before any window is made.
void UseFontStandIns();
