object : TForm9
end
