{"coin": 5, "level": 2}
