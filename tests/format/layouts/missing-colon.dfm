object Form9 TForm9
end
