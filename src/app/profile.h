#pragma once

#include "store/database.h"

#include <optional>

// The one profile the program starts with and that batch commands stand for.
inline const QString kSingleProfile = QStringLiteral("user1");

struct Profile {
    QString usnom1;
    QString uscomp;
    QString uslang;
};

// The ltcous row of that user, or nothing. Throws store::DbError.
std::optional<Profile> readProfile(const store::DbConfig& config, const QString& userName);

// Sets the company and language of that user's profile; false when there is no
// such row (nothing is written then). Throws store::DbError.
bool updateProfile(const store::DbConfig& config, const QString& userName, const QString& company,
                   const QString& language);
