#pragma once

#include "store/database.h"

// Rows as an accepted register leaves them, written from a compact text.
namespace testdb {

// A posted total of ltfukm as "company|unit|jurisdiction|period|fuel|km".
void postTotal(store::Connection& c, const QString& spec);

// A posted purchase of ltfuel as
// "company|unit|jurisdiction|period|supplier|trip sheet|invoice|date|place|quantity".
void postPurchase(store::Connection& c, const QString& spec);


} // namespace testdb
