#pragma once

#include "report/reportpages.h"

class QPrinter;

// Prints the pages the printer was set to (all of them unless a range was
// chosen in its dialog).
// False when the printer cannot be opened.
bool printDocument(const store::report::Document& document, QPrinter& printer);
