# targets of the text piece
