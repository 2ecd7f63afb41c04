// Helpers of the start-up, access and launcher tests.
#pragma once

#include "tests/support/Finestre.h"

#include <QString>

// Writes the password store holding the given password, enciphered.
void MemorizzaPassword(const QString& password);

// The stored password, deciphered; "<damaged>" when it cannot be read.
QString PasswordMemorizzata();
