# targets of the raster piece
