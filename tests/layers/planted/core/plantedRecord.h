/*
 * A core-layer header declaring only an incomplete type, included by the planted files.
 */
#pragma once

struct plantedRecord;
