/*
 * A ui-layer header, above core and model, whose inclusion from either is wrong.
 */
#pragma once

class plantedPage;
