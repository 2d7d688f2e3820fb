# targets of the window piece
