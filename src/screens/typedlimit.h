#pragma once

class QLineEdit;

// Holds what is typed into the field to `limit` characters, yet lets the
// program write a longer text whole: a figure it works out or reads back
// (a credit's amount, "-123468,35") shows every digit, where a fixed maximum
// length would cut its last ones and the cell would then hold another figure.
// Typing may shorten such a text or change its characters, never lengthen it.
void limitTyping(QLineEdit* field, int limit);
