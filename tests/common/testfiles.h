#pragma once

#include <QString>

// The folder that holds the built program and its pictures.
QString programFolder();

// The text of a PDF file as pdftotext lays it out; empty when it cannot be read.
QString pdfText(const QString& file);

// The first French word or letter in a text meant to be English, whatever it
// quotes back; empty when there is none.
QString frenchIn(const QString& text);
