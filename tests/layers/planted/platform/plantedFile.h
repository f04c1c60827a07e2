/*
 * A platform-layer header, below core, which the planted core files include.
 */
#pragma once

struct plantedFile;
