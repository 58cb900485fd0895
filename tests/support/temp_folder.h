#pragma once

#include "platform/storage/temp_folder.h"
