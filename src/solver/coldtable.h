// SPDX-FileCopyrightText: 2026 The Zelvo Cube Simulator developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Where the generated tables go: a section of their own, after the program's
// other constants. Only a solve or a deep sample reads them; kept apart, the
// pages of constants that every start-up reads do not share memory pages (or
// the kernel's larger read-around) with two megabytes of tables.
#pragma once

#if defined(__GNUC__) && defined(__ELF__)
#define ZELVO_COLD_TABLE __attribute__((section(".zelvo_tables")))
#else
#define ZELVO_COLD_TABLE
#endif
